#include "ui/TextBoxes.h"

#include <QPlainTextEdit>

namespace ui {

QString boxText(const QPlainTextEdit* box) {
    QString text = box->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace ui
