/*
 * Returns the first candidate folder that holds inhelp.html. It tries share/ondix beside the
 * program's folder (once an application exists), then the configured folder, then any compiled-in
 * build folder. Failing all, it returns the configured folder.
 */
#include "shared_ui/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ondix {

QString DefaultBaseDir()
{
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ondix"));
    candidates << QStringLiteral(ONDIX_DATA_DIR);
#ifdef ONDIX_BUILD_DATA_DIR
    candidates << QStringLiteral(ONDIX_BUILD_DATA_DIR);
#endif
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate + QStringLiteral("/inhelp.html")))
            return candidate;
    }
    return QStringLiteral(ONDIX_DATA_DIR);
}

} // namespace ondix
