// "Load" and "Save" of the pattern window: the pattern file with its picture file beside it.
#include "pattern_window/TForm3.h"

void TForm3::BitBtn6Click() {}

void TForm3::BitBtn7Click() {}
