// The graph commands of the pattern window: graph kinds, colour switches, add/new, bold lines, 10 %, delete.
#include "pattern_window/TForm3.h"

void TForm3::BitBtn2Click() {}
void TForm3::BitBtn10Click() {}
void TForm3::BitBtn11Click() {}
void TForm3::BitBtn12Click() {}
void TForm3::BitBtn13Click() {}
void TForm3::Button15Click() {}
void TForm3::Button16Click() {}
void TForm3::Button17Click() {}
void TForm3::Button18Click() {}
void TForm3::RadioButton5Click() {}
void TForm3::RadioButton6Click() {}
void TForm3::RadioButton7Click() {}
void TForm3::RadioButton8Click() {}
void TForm3::CheckBox1Click() {}
void TForm3::CheckBox2Click() {}
void TForm3::Debelerte1Click() {}
void TForm3::DebelerteY1Click() {}
