#include "ui/TextBoxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace ui {

namespace {

// Accepts everything, less its line breaks; the cursor keeps its place in what is left.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        QString kept;
        kept.reserve(input.size());
        int keptPos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                if (i < pos)
                    --keptPos;
                continue;
            }
            kept.append(c);
        }
        input = kept;
        pos = keptPos;
        return Acceptable;
    }
};

} // namespace

QString boxText(const QPlainTextEdit* box) {
    QString text = box->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void keepOneLine(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->validator()) // a box that checks its input already takes no line break
            box->setValidator(new OneLineValidator(box));
    }
}

} // namespace ui
