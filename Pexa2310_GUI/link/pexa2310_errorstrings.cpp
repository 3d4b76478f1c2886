// The name table of the error codes, expanded from the shared error list;
// code 0019h keeps the tab its name is shown with.
#include "pexa2310_errorstrings.h"

#include "pexa2310_errors.h"

Pexa2310_errorStrings::Pexa2310_errorStrings(QObject *parent)
    : QObject(parent)
{
    fillErrorNames();
}

QString Pexa2310_errorStrings::text(int code) const
{
    return m_names.value(quint32(code), QStringLiteral("Unknown Command ID"));
}

void Pexa2310_errorStrings::fillErrorNames()
{
#define PEXA2310_ERROR_NAME(name, code) m_names.insert(code, QStringLiteral(#name));
#define PEXA2310_ERROR_NAME_TAB(name, code) m_names.insert(code, QStringLiteral("\t" #name));
    PEXA2310_ERROR_LIST(PEXA2310_ERROR_NAME, PEXA2310_ERROR_NAME_TAB)
#undef PEXA2310_ERROR_NAME
#undef PEXA2310_ERROR_NAME_TAB
}
