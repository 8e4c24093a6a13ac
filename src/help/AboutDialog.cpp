#include "help/AboutDialog.h"

#include "base/Version.h"
#include "platform/Shell.h"
#include "ui/Named.h"
#include "ui/Placement.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace help {

using ui::named;

static const QString kMailTo = QStringLiteral("mailto:");

// The mail address as the label shows it, and the address that opens a new mail to it; the
// stored setting may be written either way.
static QString mailAddress(const QString& setting) {
    return setting.startsWith(kMailTo, Qt::CaseInsensitive) ? setting.mid(kMailTo.size()) : setting;
}

static QLabel* linkLabel(const char* name, const QString& shown) {
    auto* l = named(new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(shown.toHtmlEscaped())), name);
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

AboutDialog::AboutDialog(const base::Links& links, platform::Shell& shell, QWidget* parent)
    : QDialog(parent), m_shell(shell) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About Brixondel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblTitle = named(new QLabel(QStringLiteral("Brixondel for AutoCAD")), "lblTitle");
    QFont big = lblTitle->font();
    big.setPointSize(18);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = named(new QLabel, "lblVersion");
    lblTrademark =
        named(new QLabel(QStringLiteral("AutoCAD® is a registered trademark of AutoDesk Inc.")), "lblTrademark");

    fraSupport = named(new QGroupBox, "fraSupport");
    auto* support = new QVBoxLayout(fraSupport);
    auto* salesHeading = named(new QLabel(QStringLiteral("Support, Sales && Updates")), "lblSupportHeading");
    auto* mailHeading = named(new QLabel(QStringLiteral("E-Mail Support")), "lblMailHeading");
    for (QLabel* h : {salesHeading, mailHeading}) {
        QFont bold = h->font();
        bold.setBold(true);
        h->setFont(bold);
        // The headings keep the doubled ampersand of a caption; a label shows it as one.
        h->setTextFormat(Qt::PlainText);
        h->setText(h->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    lblSupportSite = linkLabel("lblSupportSite", links.supportSite);
    lblSupportMail = linkLabel("lblSupportMail", mailAddress(links.supportMail));
    support->addWidget(salesHeading);
    support->addWidget(lblSupportSite);
    support->addSpacing(6);
    support->addWidget(mailHeading);
    support->addWidget(lblSupportMail);

    cmdOK = named(new QPushButton(QStringLiteral("&Close")), "cmdOK");
    cmdOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle, 0, Qt::AlignHCenter);
    layout->addWidget(lblVersion, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(lblTrademark, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(fraSupport);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // "&Close" is the cancel button as well: Esc and the title bar's close come to the same.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(lblSupportSite, &QLabel::linkActivated, this, [this, url = links.supportSite] { open(url); });
    connect(lblSupportMail, &QLabel::linkActivated, this,
            [this, url = kMailTo + mailAddress(links.supportMail)] { open(url); });
}

void AboutDialog::showModal() {
    lblVersion->setText(QStringLiteral("Version ") + base::programVersion());
    adjustSize();
    ui::centreOnScreen(this, parentWidget() ? parentWidget()->screen() : screen());
    cmdOK->setFocus();
    exec();
}

// The user's handler opens it; when there is none, nothing is said.
void AboutDialog::open(const QString& url) {
    (void)m_shell.openUrl(url);
}

} // namespace help
