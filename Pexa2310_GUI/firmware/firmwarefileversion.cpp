// See firmwarefileversion.h.
#include "firmwarefileversion.h"

#include <QFileInfo>

#include <cmath>

double firmwareFileVersion(const QString &path)
{
    // Only the name decides: a folder such as "tools_v2" says nothing about the file.
    const QString name = QFileInfo(path).fileName();
    const int at = name.indexOf(QLatin1String("_v"));
    if (at < 0)
        return 0.0;
    bool ok = false;
    const double version = name.mid(at + 2, 4).toDouble(&ok);
    // "nan" and "inf" read as numbers but are no version.
    return ok && std::isfinite(version) ? version : 0.0;
}
