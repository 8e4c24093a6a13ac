#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace app {

// The save-as options tab: how a drawing saved under a new name is called (prefix, suffix,
// format, with an example), where it goes (beside the drawing or in one folder), and what the
// batch script says while it runs.
class SaveAsPage : public QWidget {
    Q_OBJECT

public:
    explicit SaveAsPage(QWidget* parent = nullptr);

    QString prefix() const;
    QString suffix() const;
    // The release to save as, as the box shows it ("Don't Change" keeps the drawing's own).
    QString format() const;
    // Beside each drawing, not in folder().
    bool sameFolder() const;
    QString folder() const;
    bool overwriteExisting() const;
    bool debugComments() const;
    bool statusBarProgress() const;

    // Each setter leaves an unchanged box alone, so that its change handlers do not run for nothing.
    void setPrefix(const QString& prefix);
    void setSuffix(const QString& suffix);
    void setFolder(const QString& folder);
    void chooseSameFolder(bool same);
    void setOverwriteExisting(bool on);
    void setDebugComments(bool on);
    void setStatusBarProgress(bool on);
    // The formats to choose from; the first is shown.
    void fillFormats(const QStringList& formats);
    void showExampleName(const QString& name);

signals:
    // The prefix or the suffix changed: the example is out of date.
    void nameChanged();
    // The browse button beside the folder.
    void browseRequested();

private:
    // The controls, each with its name as its object name.
    struct Ui {
        QLineEdit* outputPrefixEdit = nullptr;
        QLineEdit* outputSuffixEdit = nullptr;
        QComboBox* outputFormatCombo = nullptr;
        QLineEdit* exampleOutputNameEdit = nullptr;
        QRadioButton* sameFolderRadio = nullptr;
        QRadioButton* otherFolderRadio = nullptr;
        QLineEdit* outputFolderEdit = nullptr;
        QPushButton* browseOutputFolderButton = nullptr;
        QCheckBox* overwriteExistingCheckBox = nullptr;
        QCheckBox* debugCommentsCheckBox = nullptr;
        QCheckBox* statusBarProgressCheckBox = nullptr;
    } m_ui;
};

} // namespace app
