#pragma once

#include <QString>

namespace ondix {

/// The base folder the program uses when no directory file "slike" names one: the folder with the help
/// and the recordings. It is the first of these that holds the help file: share/ondix beside the
/// program's bin folder (an installed program, wherever it was installed), the folder the build was
/// configured to install into, and the build tree's own copy (a program run from its build folder).
/// If none holds it, the configured install folder.
QString DefaultBaseDir();

} // namespace ondix
