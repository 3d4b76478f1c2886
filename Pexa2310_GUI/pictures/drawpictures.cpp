// Draws the program's pictures (window icon, product-family pictures, logos,
// the fill-level view's small sensor,
// the main window's record/playback buttons) with QPainter. Run once after a change and commit the files it writes:
//   cmake --build build/default --target pexa_drawpictures
//   QT_QPA_PLATFORM=offscreen build/default/bin/pexa_drawpictures Pexa2310_GUI/pictures
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdio>

namespace {

// Paints sensor, logo, button and icon pictures in memory and writes them as PNG files and one
// multi-size ICO file. Each picture starts as a transparent canvas, is painted in absolute or
// size-relative coordinates and is returned by value. main passes the pictures to save one by one,
// while the five icon sizes go together through icoFile, which builds the ICO bytes by hand. One
// failed file does not stop the others, but makes the exit code 1.
const QColor brandBlue(0, 84, 150);
const QColor brandCyan(0, 160, 220);
const QColor housingLight(236, 238, 240);
const QColor housingDark(150, 156, 162);
const QColor patchGold(214, 170, 60);

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this fill the unpainted areas would hold
    // random data.
    image.fill(Qt::transparent);
    return image;
}

// A radar emitting three arcs towards the upper right; used by icon and logo.
void drawWaves(QPainter &p, const QPointF &origin, qreal step, qreal width, const QColor &colour)
{
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    // The dot has a radius of 0.9 line widths, so it is 1.8 widths across and stays thicker than
    // the arcs.
    p.drawEllipse(origin, width * 0.9, width * 0.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const qreal r = step * i;
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. The arc runs
        // from 10 to 80 degrees, evenly around the 45 degree diagonal.
        p.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), 10 * 16, 70 * 16);
    }
}

QImage drawIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient back(0, 0, 0, s);
    back.setColorAt(0, brandCyan);
    back.setColorAt(1, brandBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);
    // The line width has a floor that keeps the arcs visible in the smallest icon: size 16 would
    // give 1.28 and gets 1.5, while size 24 already gives 1.92.
    drawWaves(p, QPointF(s * 0.24, s * 0.76), s * 0.2, qMax(1.5, s * 0.08), Qt::white);
    return image;
}

// A flat sensor housing seen from the front with its patch antennas.
QImage drawPlanarSensor(int columns, int rows, const QString &label)
{
    QImage image = canvas(120, 60);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient housing(0, 4, 0, 56);
    housing.setColorAt(0, housingLight);
    housing.setColorAt(1, housingDark);
    p.setPen(QPen(QColor(90, 96, 102), 1.5));
    p.setBrush(housing);
    p.drawRoundedRect(QRectF(4, 4, 70, 52), 6, 6);

    const qreal pad = 7;
    // The housing is 70 x 52, so the padding leaves 56 x 38 for the grid. Two columns give cells
    // 28 wide, four give 14; each patch fills the middle 60 percent of its cell. columns and rows
    // must be above 0.
    const qreal cellW = (70 - 2 * pad) / columns;
    const qreal cellH = (52 - 2 * pad) / rows;
    p.setPen(QPen(QColor(150, 110, 30), 1));
    p.setBrush(patchGold);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            p.drawRect(QRectF(4 + pad + c * cellW + cellW * 0.2, 4 + pad + r * cellH + cellH * 0.2,
                              cellW * 0.6, cellH * 0.6));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(brandBlue);
    p.drawText(QRectF(76, 0, 44, 60), Qt::AlignCenter, label);
    return image;
}

// An industrial sensor: a threaded cylinder with a lens, seen from the side.
QImage drawCylinderSensor(const QString &label)
{
    QImage image = canvas(120, 60);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(0, 10, 0, 50);
    metal.setColorAt(0, housingLight);
    metal.setColorAt(0.5, housingDark);
    metal.setColorAt(1, QColor(90, 96, 102));
    p.setPen(QPen(QColor(80, 86, 92), 1.2));
    p.setBrush(metal);
    p.drawRect(QRectF(6, 18, 16, 24));        // cable gland
    // Painting order matters here: the body covers the end of the gland (x 20 to 22) and the lens
    // later covers the end of the body (x 62 to 64), so the parts join without a gap.
    p.drawRoundedRect(QRectF(20, 10, 44, 40), 3, 3);
    for (int i = 0; i < 6; ++i)               // thread
        p.drawLine(QPointF(26 + i * 6, 10), QPointF(29 + i * 6, 50));
    p.setBrush(QColor(30, 30, 34));
    p.drawRoundedRect(QRectF(62, 6, 10, 48), 3, 3); // lens
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(brandBlue);
    p.drawText(QRectF(74, 0, 46, 60), Qt::AlignCenter, label);
    return image;
}

// The small sensor of the fill-level view: a housing seen from the side,
// looking down with its waves towards a liquid below it.
QImage drawSensorLookingDown()
{
    QImage image = canvas(90, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(20, 0, 70, 0);
    metal.setColorAt(0, housingDark);
    metal.setColorAt(0.45, housingLight);
    metal.setColorAt(1, housingDark);
    p.setPen(QPen(QColor(80, 86, 92), 1.2));
    p.setBrush(metal);
    p.drawRect(QRectF(38, 2, 14, 10));               // cable gland
    p.drawRoundedRect(QRectF(18, 10, 54, 26), 4, 4); // housing
    p.setBrush(patchGold);
    p.setPen(QPen(QColor(150, 110, 30), 1));
    p.drawRect(QRectF(24, 34, 42, 4));               // antenna face
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(brandCyan, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const qreal r = 10.0 * i;
        // The arcs span 240 to 300 degrees, centred on 270, which is straight down. Their centre
        // (45, 38) is the middle of the antenna face's lower edge, and the largest radius of 30
        // ends at y 68, inside the 80 pixel canvas.
        p.drawArc(QRectF(45 - r, 38 - r, 2 * r, 2 * r), 240 * 16, 60 * 16);
    }
    return image;
}

// The logo, flat; scale 2 gives the large copy the About window turns upright.
QImage drawLogo(int scale = 1)
{
    QImage image = canvas(220 * scale, 64 * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter instead of the finished image lets the same coordinates serve every
    // size, and shapes and text are rendered sharply at the final resolution.
    p.scale(scale, scale);
    drawWaves(p, QPointF(14, 52), 13, 4.5, brandCyan);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(44);
    p.setFont(font);
    p.setPen(brandBlue);
    p.drawText(QRectF(64, 0, 156, 64), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Pexa"));
    return image;
}

// The record/playback button pictures: 32 x 32 pixels, shown at 16 x 16.
QImage drawButton(void (*paint)(QPainter &))
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The paint function gets no size, so its coordinates must fit the 32 x 32 canvas made above.
    paint(p);
    return image;
}

void paintRecord(QPainter &p)
{
    // The gradient centre lies up and left of the circle's centre (16, 16), which makes a
    // highlight. The farthest point of the circle is about 18.4 away, so the dark end colour is
    // just reached at the lower right.
    QRadialGradient fill(QPointF(12, 11), 18);
    fill.setColorAt(0.0, QColor(255, 120, 110));
    fill.setColorAt(1.0, QColor(190, 20, 20));
    p.setPen(QPen(QColor(120, 10, 10), 1.5));
    p.setBrush(fill);
    p.drawEllipse(QRectF(4, 4, 24, 24));
}

void paintStop(QPainter &p)
{
    QLinearGradient fill(0, 6, 0, 26);
    fill.setColorAt(0.0, QColor(110, 115, 125));
    fill.setColorAt(1.0, QColor(45, 48, 55));
    p.setPen(QPen(QColor(25, 25, 30), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(6, 6, 20, 20), 2.5, 2.5);
}

void paintStart(QPainter &p)
{
    QPainterPath triangle;
    triangle.moveTo(8, 5);
    triangle.lineTo(27, 16);
    triangle.lineTo(8, 27);
    triangle.closeSubpath();
    QLinearGradient fill(0, 5, 0, 27);
    fill.setColorAt(0.0, QColor(120, 210, 110));
    fill.setColorAt(1.0, QColor(30, 130, 40));
    // The round join keeps the triangle's outline from ending in sharp mitred points at its
    // corners.
    p.setPen(QPen(QColor(20, 80, 25), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(triangle);
}

// An ICO file with one 32-bit DIB entry per image (the classic layout that
// every reader understands).
QByteArray icoFile(const QList<QImage> &images)
{
    QByteArray out;
    auto put16 = [&out](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    auto put32 = [&out](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };

    QList<QByteArray> entries;
    for (const QImage &source : images) {
        // The pictures are painted with premultiplied alpha, but the icon needs plain colour
        // values beside the alpha. The conversion also makes reading each scan line as QRgb below
        // valid.
        const QImage img = source.convertToFormat(QImage::Format_ARGB32);
        QByteArray dib;
        auto d32 = [&dib](quint32 v) { char b[4]; qToLittleEndian(v, b); dib.append(b, 4); };
        auto d16 = [&dib](quint16 v) { char b[2]; qToLittleEndian(v, b); dib.append(b, 2); };
        // This starts the 40-byte bitmap header. Its height counts the colour rows and the mask
        // rows together, so a 16 pixel icon states 32.
        d32(40); d32(quint32(img.width())); d32(quint32(img.height() * 2));
        d16(1); d16(32); d32(0); d32(0); d32(0); d32(0); d32(0); d32(0);
        // Rows are stored bottom up, as a positive bitmap height demands; the other order would
        // turn the icon upside down.
        for (int y = img.height() - 1; y >= 0; --y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                d32(line[x]); // 0xAARRGGBB little-endian is B, G, R, A
        }
        // The mask has one bit per pixel, with rows padded to 32 bits: width 24 takes 4 bytes a
        // row, width 48 takes 8.
        const int maskStride = ((img.width() + 31) / 32) * 4;
        dib.append(QByteArray(maskStride * img.height(), '\0')); // alpha carries the shape
        entries.append(dib);
    }

    put16(0); put16(1); put16(quint16(images.size()));
    // Image data starts after the 6-byte file header and one 16-byte directory entry per image, so
    // five images put the first at 6 + 80 = 86. This is why the bitmaps are built before the
    // directory: it needs their sizes.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int w = images[i].width();
        const int h = images[i].height();
        // Width and height have one byte each in the directory, and the format reads 0 as 256.
        out.append(char(w >= 256 ? 0 : w));
        out.append(char(h >= 256 ? 0 : h));
        out.append('\0');
        out.append('\0');
        put16(1); put16(32);
        put32(quint32(entries[i].size()));
        put32(offset);
        // A 16 pixel image takes 40 + 1024 + 64 = 1128 bytes, so the second image starts at 86 +
        // 1128 = 1214.
        offset += quint32(entries[i].size());
    }
    // The data must follow in directory order without gaps, because the offsets were summed that
    // way.
    for (const QByteArray &e : entries)
        out.append(e);
    return out;
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs Qt's font system, which exists only once a QGuiApplication does, so this
    // must precede the first labelled picture.
    QGuiApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    bool ok = save(drawPlanarSensor(2, 2, QStringLiteral("2XXX")), dir.filePath(QStringLiteral("2XXX.png")));
    // save is called before ok is looked at, so every picture is attempted and an earlier failure
    // is still remembered.
    ok = save(drawPlanarSensor(4, 2, QStringLiteral("2440")), dir.filePath(QStringLiteral("2440.png"))) && ok;
    ok = save(drawCylinderSensor(QStringLiteral("8XXX")), dir.filePath(QStringLiteral("8XXX.png"))) && ok;
    ok = save(drawSensorLookingDown(), dir.filePath(QStringLiteral("pexa-sensor-small.png"))) && ok;
    ok = save(drawLogo(), dir.filePath(QStringLiteral("Logo Pexa cmyk.png"))) && ok;
    ok = save(drawLogo(2), dir.filePath(QStringLiteral("Logo Pexa cmyk__ohne_Schatten.png"))) && ok;
    ok = save(drawButton(paintRecord), dir.filePath(QStringLiteral("record.png"))) && ok;
    ok = save(drawButton(paintStop), dir.filePath(QStringLiteral("playback-stop.png"))) && ok;
    ok = save(drawButton(paintStart), dir.filePath(QStringLiteral("playback-start.png"))) && ok;

    QFile ico(dir.filePath(QStringLiteral("Pexa.ico")));
    const QByteArray bytes = icoFile({drawIcon(16), drawIcon(24), drawIcon(32), drawIcon(48), drawIcon(64)});
    if (!ico.open(QIODevice::WriteOnly) || ico.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ico.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
