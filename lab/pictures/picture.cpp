#include "lab/pictures/picture.h"

#include "lab/pictures/plotframe.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

namespace {

bool isSvgName(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

} // namespace

QByteArray pictureBytes(const QString& fileName, const QString& title,
                        const std::function<void(QPainter&)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (isSvgName(fileName)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(pictureWidth, pictureHeight));
        svg.setViewBox(QRect(0, 0, pictureWidth, pictureHeight));
        // A viewer shows it at its size in pixels, 96 to the inch.
        svg.setResolution(96);
        svg.setTitle(title);
        QPainter painter(&svg);
        draw(painter);
    } else {
        QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            draw(painter);
        }
        // A failed encoding may have left part of a file in the buffer.
        if (!image.save(&buffer, "PNG"))
            return {};
    }
    return buffer.data();
}
