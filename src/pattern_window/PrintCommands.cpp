// "Print", "Prn. setup", "Size of printing " and the Escape key that aborts a print job.
#include "pattern_window/TForm3.h"

void TForm3::BitBtn8Click() {}

void TForm3::BitBtn9Click() {}

void TForm3::Velikosttiska1Click() {}

void TForm3::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
}
