// Datagram format of the raw-data broadcast. A raw record (65552 bytes) does
// not fit one IPv4 UDP datagram (65507 bytes at most), so each record goes out
// as a few parts, each with a 12-byte header; the README describes it for
// receivers. All header fields are little-endian, like the record itself.
#ifndef RAWDATABROADCAST_H
#define RAWDATABROADCAST_H

#include <QtGlobal>

namespace rawbroadcast {

constexpr quint16 defaultPort = 45454;
constexpr char magic[4] = {'P', 'X', 'I', 'Q'};
constexpr int headerSize = 12;     // magic, sequence (u32), part index (u16), part count (u16)
constexpr int partPayload = 8192;  // record bytes per part; the last part takes the rest
constexpr int maxDatagram = headerSize + partPayload;

// Parts needed for a record of length bytes (0 for none, or more than 65535).
int partCount(int length);

// Writes part index of the record into out (maxDatagram bytes) and returns
// the datagram's length; 0 for an index outside the parts or a null argument.
int buildPart(char *out, const char *record, int length, quint32 sequence, int index);

} // namespace rawbroadcast

#endif // RAWDATABROADCAST_H
