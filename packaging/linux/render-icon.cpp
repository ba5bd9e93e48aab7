// Renders the program's SVG icon as a square PNG of the size asked for, at build time:
//   wattmere-render-icon ICON.svg SIZE OUT.png
// Uses Qt's own SVG renderer, so the icon sizes need no tool outside the build's.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: wattmere-render-icon ICON.svg SIZE OUT.png\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    bool sizeIsNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeIsNumber);
    if (!renderer.isValid() || !sizeIsNumber || size <= 0 || size > 1024) {
        std::fprintf(stderr, "wattmere-render-icon: cannot render %s at size %s\n", argv[1],
                     argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "wattmere-render-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
