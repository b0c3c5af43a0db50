#include "data/Relogio.h"

namespace {
QDate g_hojeFixo;
}

namespace Relogio {
QDate hoje() {
    return g_hojeFixo.isValid() ? g_hojeFixo : QDate::currentDate();
}
void definirHoje(const QDate& data) {
    g_hojeFixo = data;
}
} // namespace Relogio
