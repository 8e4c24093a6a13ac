#pragma once

#include "base/Links.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Shell;
}

namespace help {

// "About Brixondel": the product, its version and where to get support. The two link labels
// open the support site and a new mail to the support address.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(const base::Links& links, platform::Shell& shell, QWidget* parent = nullptr);

    // Sets lblVersion and shows the window modally, centred on the screen.
    void showModal();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblTrademark = nullptr;
    QGroupBox* fraSupport = nullptr;
    QLabel* lblSupportSite = nullptr;
    QLabel* lblSupportMail = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    void open(const QString& url);

    platform::Shell& m_shell;
};

} // namespace help
