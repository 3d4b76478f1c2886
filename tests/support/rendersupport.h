// Pictures of widgets in tests: a widget rendered into an image filled with
// a sentinel colour first, so that pixels it does not paint keep it; and
// pictures saved as PNG under the build tree (<build>/renders/) for the
// developer to look at.
#ifndef RENDERSUPPORT_H
#define RENDERSUPPORT_H

#include <QColor>
#include <QImage>
#include <QString>

class QWidget;

namespace rendersupport {

const QColor Sentinel(255, 0, 255);

// widget and its children painted over the sentinel (no window background).
QImage renderOnSentinel(QWidget &widget);
// The image as <build>/renders/<name>.png; the path, empty when not written.
QString savePng(const QImage &image, const QString &name);
// widget.grab() saved the same way.
QString saveGrab(QWidget &widget, const QString &name);

} // namespace rendersupport

#endif // RENDERSUPPORT_H
