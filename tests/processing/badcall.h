// A call with a bad argument and the status it must return, for the
// data-driven "every bad argument once" tests of the C library.
#ifndef BADCALL_H
#define BADCALL_H

#include <QMetaType>

#include <functional>

using BadCall = std::function<int()>;
Q_DECLARE_METATYPE(BadCall)

#endif // BADCALL_H
