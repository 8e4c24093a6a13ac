/*
 * Builds a fixed-size modal window with the product name, version, trademark note and two support
 * links, and opens a link when it is activated. The constructor creates the widgets and captures
 * both addresses; the linkActivated signals of the two labels end in openLink, which hands the
 * address to the shell. The version label stays empty until showModal fills it, so the window has
 * to be opened through showModal.
 */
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
    // The prefix is cut whatever its case: "MAILTO:name" gives "name", and "name" comes back
    // unchanged.
    return setting.startsWith(kMailTo, Qt::CaseInsensitive) ? setting.mid(kMailTo.size()) : setting;
}

static QLabel* linkLabel(const char* name, const QString& shown) {
    // The href is a dummy: opening external links is not switched on, so the label only emits
    // linkActivated and the connected lambda supplies the real address. The shown text is escaped,
    // so that a "&" or "<" in a setting is displayed and not read as markup.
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

    titleLabel = named(new QLabel(QStringLiteral("Brixondel for AutoCAD")), "titleLabel");
    QFont big = titleLabel->font();
    big.setPointSize(18);
    big.setBold(true);
    titleLabel->setFont(big);
    versionLabel = named(new QLabel, "versionLabel");
    trademarkLabel =
        named(new QLabel(QStringLiteral("AutoCAD® is a registered trademark of AutoDesk Inc.")), "trademarkLabel");

    supportGroup = named(new QGroupBox, "supportGroup");
    auto* support = new QVBoxLayout(supportGroup);
    auto* salesHeading = named(new QLabel(QStringLiteral("Support, Sales && Updates")), "supportHeadingLabel");
    auto* mailHeading = named(new QLabel(QStringLiteral("E-Mail Support")), "mailHeadingLabel");
    for (QLabel* h : {salesHeading, mailHeading}) {
        QFont bold = h->font();
        bold.setBold(true);
        h->setFont(bold);
        // The headings keep the doubled ampersand of a caption; a label shows it as one.
        h->setTextFormat(Qt::PlainText);
        h->setText(h->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    supportSiteLabel = linkLabel("supportSiteLabel", links.supportSite);
    supportMailLabel = linkLabel("supportMailLabel", mailAddress(links.supportMail));
    support->addWidget(salesHeading);
    support->addWidget(supportSiteLabel);
    support->addSpacing(6);
    support->addWidget(mailHeading);
    support->addWidget(supportMailLabel);

    closeButton = named(new QPushButton(QStringLiteral("&Close")), "closeButton");
    closeButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel, 0, Qt::AlignHCenter);
    layout->addWidget(versionLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(trademarkLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(supportGroup);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);
    // The layout holds the window at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // "&Close" is the cancel button as well: Esc and the title bar's close come to the same.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The address is copied into the lambda, because links is a reference that need not outlive
    // the constructor.
    connect(supportSiteLabel, &QLabel::linkActivated, this, [this, url = links.supportSite] { openLink(url); });
    // The prefix is stripped and then put back, so the settings "name" and "mailto:name" both open
    // "mailto:name".
    connect(supportMailLabel, &QLabel::linkActivated, this,
            [this, url = kMailTo + mailAddress(links.supportMail)] { openLink(url); });
}

void AboutDialog::showModal() {
    versionLabel->setText(QStringLiteral("Version ") + base::programVersion());
    // The version text must be in place before the size is computed, and the size before the
    // centring, which depends on it.
    adjustSize();
    ui::centreOnScreen(this, parentWidget() ? parentWidget()->screen() : screen());
    closeButton->setFocus();
    exec();
}

// The user's handler opens it; when there is none, nothing is said.
void AboutDialog::openLink(const QString& url) {
    (void)m_shell.openUrl(url);
}

} // namespace help
