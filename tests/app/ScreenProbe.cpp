// How a rectangle of the X screen looks, for scripts/xvfb-smoke.sh: the grey of its
// pixel (3, 3), which on a toolbar button is its face beside the picture, and how many
// near-white pixels its bottom 16 rows hold, which there is its caption.
//   paginox_screen_probe X Y WIDTH HEIGHT   prints "FACE INK"
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0, x, y, width, height).toImage();
    if (image.width() < 4 || image.height() < 16)
        return 1;
    int ink = 0;
    for (int row = image.height() - 16; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const QColor c = image.pixelColor(column, row);
            ink += std::min({c.red(), c.green(), c.blue()}) > 200;
        }
    std::printf("%d %d\n", qGray(image.pixel(3, 3)), ink);
    return 0;
}
