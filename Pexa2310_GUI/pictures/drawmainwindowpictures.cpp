// Draws the record/playback button pictures of the main window into a folder
// (default: the current one). Rebuild them with
//   cmake --build build/default --target drawmainwindowpictures
//   build/default/bin/drawmainwindowpictures Pexa2310_GUI/pictures
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <functional>

namespace {

// Paints three button pictures and writes each one as a PNG file into one folder. main hands draw
// a file path and a paint function; draw prepares a transparent square image, lets the function
// paint on it and saves the result. The paint functions use absolute coordinates laid out for 32 x
// 32 pixels, so changing side alone would not rescale the shapes.
constexpr int side = 32; // pixels; the buttons show them at 16 x 16

bool draw(const QString &path, const std::function<void(QPainter &)> &paint)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block destroys the painter before the image is saved, so all drawing is
        // finished by then.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void record(QPainter &p)
{
    QRadialGradient fill(QPointF(12, 11), 18);
    fill.setColorAt(0.0, QColor(255, 120, 110));
    fill.setColorAt(1.0, QColor(190, 20, 20));
    p.setPen(QPen(QColor(120, 10, 10), 1.5));
    p.setBrush(fill);
    p.drawEllipse(QRectF(4, 4, 24, 24));
}

void stop(QPainter &p)
{
    QLinearGradient fill(0, 6, 0, 26);
    fill.setColorAt(0.0, QColor(110, 115, 125));
    fill.setColorAt(1.0, QColor(45, 48, 55));
    p.setPen(QPen(QColor(25, 25, 30), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(6, 6, 20, 20), 2.5, 2.5);
}

void start(QPainter &p)
{
    QPainterPath triangle;
    triangle.moveTo(8, 5);
    triangle.lineTo(27, 16);
    triangle.lineTo(8, 27);
    triangle.closeSubpath();
    QLinearGradient fill(0, 5, 0, 27);
    fill.setColorAt(0.0, QColor(120, 210, 110));
    fill.setColorAt(1.0, QColor(30, 130, 40));
    p.setPen(QPen(QColor(20, 80, 25), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(triangle);
}

} // namespace

int main(int argc, char *argv[])
{
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = draw(dir.filePath(QStringLiteral("record.png")), record);
    // The draw call stands left of && so that it runs even after an earlier picture failed; ok
    // then stays false and the exit code becomes 1.
    ok = draw(dir.filePath(QStringLiteral("playback-stop.png")), stop) && ok;
    ok = draw(dir.filePath(QStringLiteral("playback-start.png")), start) && ok;
    return ok ? 0 : 1;
}
