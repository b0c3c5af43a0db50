/*
 * Answers from g_hojeFixo while it holds a valid date, else from the system clock; it starts
 * invalid.
 */
#include "data/Relogio.h"

namespace {
QDate g_hojeFixo;
}

namespace Relogio {
QDate hoje() {
    return g_hojeFixo.isValid() ? g_hojeFixo : QDate::currentDate();
}
QDateTime agora() {
    return g_hojeFixo.isValid() ? QDateTime(g_hojeFixo, QTime(0, 0)) : QDateTime::currentDateTime();
}
void definirHoje(const QDate& data) {
    g_hojeFixo = data;
}
} // namespace Relogio
