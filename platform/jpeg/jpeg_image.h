#pragma once
// Decodes a whole JPEG file held in memory with libjpeg.
#include <QByteArray>
#include <QImage>
#include <QSize>

// The picture's size as its header gives it, or an empty size when the header cannot be read
// or claims more than 4096 pixels a side.
QSize JpegSize(const QByteArray& bytes);

// The picture as an opaque 32-bit image (QImage::Format_RGB32, the screen's own format), or
// a null image when the bytes are not a JPEG file that libjpeg can read (empty, cut short,
// damaged, an unsupported colour space, more than 4096 pixels a side). A picture to be shown
// smaller comes out reduced as libjpeg decodes it, by eighths of its size, to the smallest
// size that is still at least `atLeast` both ways; it is whole when `atLeast` is empty.
QImage DecodeJpeg(const QByteArray& bytes, const QSize& atLeast = {});
