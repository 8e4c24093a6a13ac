#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tools {

// An up-down bar beside a number box: an up arrow that counts up and a down arrow that
// counts down, within a range.
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(int minimum, int maximum, QWidget* parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // Kept within the range; valueChanged only when the value changes.
    void setValue(int value);
    // The box that shows the value: the arrow keys in it count as the arrows here do. The arrows
    // take no focus themselves, so this is how the keyboard reaches the value.
    void setBuddy(QLineEdit* box);

    QToolButton* upButton = nullptr;
    QToolButton* downButton = nullptr;

signals:
    void valueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_minimum;
    int m_maximum;
    int m_value;
    QLineEdit* m_buddy = nullptr;
};

} // namespace tools
