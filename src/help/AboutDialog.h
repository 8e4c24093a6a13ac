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

    // Shows the program version and the window modally, centred on the screen.
    void showModal();

    QLabel* titleLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* trademarkLabel = nullptr;
    QGroupBox* supportGroup = nullptr;
    QLabel* supportSiteLabel = nullptr;
    QLabel* supportMailLabel = nullptr;
    QPushButton* closeButton = nullptr;

private:
    void openLink(const QString& url);

    platform::Shell& m_shell;
};

} // namespace help
