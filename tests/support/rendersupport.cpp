// Pictures of widgets in tests (see rendersupport.h).
#include "rendersupport.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace rendersupport {

QImage renderOnSentinel(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Sentinel);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QString savePng(const QImage &image, const QString &name)
{
    const QString folder = QStringLiteral(PEXA_RENDER_DIR);
    if (!QDir().mkpath(folder))
        return {};
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    return image.save(path, "PNG") ? path : QString();
}

QString saveGrab(QWidget &widget, const QString &name)
{
    return savePng(widget.grab().toImage(), name);
}

} // namespace rendersupport
