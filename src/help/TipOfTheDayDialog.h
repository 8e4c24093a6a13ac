#pragma once

#include "base/Tips.h"

#include <QDialog>

class QCheckBox;
class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class SettingsStore;
}

namespace help {

// " Tip of the Day". Created the first time it is shown in a run and afterwards only hidden, so
// a second showing goes on at the tip it was left at. "&Close" is the only way out; it stores the
// number of the tip on display, so that the next start shows the tip after it.
class TipOfTheDayDialog : public QDialog {
    Q_OBJECT

public:
    // Reads tipsFile and picks the first tip from the stored number; showAtStart (the main
    // window's showTipsAtStart setting) ticks the box.
    TipOfTheDayDialog(platform::SettingsStore& store, const QString& tipsFile, bool showAtStart,
                      QWidget* parent = nullptr);

    // Modal; centred on the parent the first time. Returns once "&Close" hid the window.
    void showModal();

    const base::Tips& tips() const { return m_tips; }

    QPlainTextEdit* tipEdit = nullptr;
    QPushButton* previousTipButton = nullptr;
    QPushButton* nextTipButton = nullptr;
    QLabel* tipNumberLabel = nullptr;
    QCheckBox* showAtStartCheckBox = nullptr;
    QPushButton* closeButton = nullptr;

protected:
    void reject() override; // no control box: Esc does not leave either
    void closeEvent(QCloseEvent* event) override;

private:
    void showTip();
    void showNextTip();
    void showPreviousTip();
    void storeShowAtStart();
    void storeTipAndClose();

    platform::SettingsStore& m_store;
    base::Tips m_tips;
    bool m_placed = false;
};

} // namespace help
