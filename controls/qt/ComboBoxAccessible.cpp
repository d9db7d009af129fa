/*
 * Supplies the accessibility interface of a combo box that cannot be edited. Qt asks the installed
 * factory for an interface, and the one it gets reads the box live at each call: name, value and
 * text all come from the current item, while the expanded state and the actions follow the popup
 * list's visibility. Nothing is cached here, so a change of item needs no update.
 */
#include "controls/qt/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace ostrel::qt {
namespace {

// Qt's own box is a private class that no text can be added to, so its parts are given here as it gives them.
class ShownItemBox : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ShownItemBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  // Qt finds the text interface only through this cast; inheriting from it is not enough. Other
  // types go to the base class.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box().view()) : nullptr;
  }
  // The inverse of child(): the popup list's view is child 0, and null or another object gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Box().view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // On Linux a box is named by its shown item, as Qt names its own; the label comes by relation.
  QString text(QAccessible::Text t) const override {
    // With no item chosen the shown text is empty, and the base class answers instead.
    const bool shown = (t == QAccessible::Name || t == QAccessible::Value) && !Shown().isEmpty();
    return shown ? Shown() : QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box().view()->isVisible();
    return state;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    // Both actions toggle: the same press that opens the list closes it again.
    if (Box().view()->isVisible()) {
      Box().hidePopup();
    } else {
      Box().showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The text is read only, with no caret or selection of its own.
  QString text(int startOffset, int endOffset) const override {
    // The end offset is exclusive: 1 to 3 of "Monday" takes two characters from index 1, "on".
    return Shown().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  // The cast holds because the constructor takes nothing but a QComboBox.
  QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }
  QString Shown() const { return Box().currentText(); }
};

// Null leaves the object to Qt's other factories, so editable boxes and other widgets keep their
// usual interface.
QAccessibleInterface* ComboBoxFactory(const QString&, QObject* object) {
  auto* box = qobject_cast<QComboBox*>(object);
  return box != nullptr && !box->isEditable() ? new ShownItemBox(box) : nullptr;
}

}  // namespace

void InstallComboBoxAccessibility() {
  // The static's initializer runs once, so a repeated call installs no second factory; the comma
  // gives it a value, as installFactory returns none.
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(ComboBoxFactory), true);
}

}  // namespace ostrel::qt
