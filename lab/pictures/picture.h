#pragma once

#include <QByteArray>
#include <QPainter>
#include <QString>

#include <functional>

// A picture of pictureWidth x pictureHeight drawn by draw, as the bytes of a PNG file, or of an
// SVG file where the name ends in .svg; empty where it cannot be encoded. Needs a
// QGuiApplication for the fonts.
QByteArray pictureBytes(const QString& fileName, const QString& title,
                        const std::function<void(QPainter&)>& draw);
