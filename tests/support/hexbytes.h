// Bytes written as hex text in the tests ("68 05 05 68 ..."); blanks only
// group the bytes for reading.
#ifndef HEXBYTES_H
#define HEXBYTES_H

#include <QByteArray>

// fromHex skips what is not a hex digit, so the blanks need no stripping.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

#endif // HEXBYTES_H
