#pragma once
// Binds the window's widgets to the analysis model by their object names: every entry field,
// label, choice and panel that the model knows is found once among the window's widgets,
// repainted when the model announces a change, and its user events (typing, leaving the
// field, clicking) go to the workflow's handlers.

#include "app/ModelTypes.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <array>

namespace wattmere {

class Workflow;
class WindowState;

class ModelBinder : public QObject {
    Q_OBJECT
public:
    ModelBinder(Workflow& workflow, QWidget& root, QObject* parent = nullptr);

    // Control names the model knows for which the window has no widget, or more than one.
    QStringList missingControls() const { return m_missing; }
    QStringList duplicateControls() const { return m_duplicates; }

    QLineEdit* field(Field id) const { return m_fields[indexOf(id)]; }
    QLabel* label(Label id) const { return m_labels[indexOf(id)]; }
    QAbstractButton* choice(Choice id) const { return m_choices[indexOf(id)]; }
    QWidget* panel(Panel id) const { return m_panels[indexOf(id)]; }

    // Repaints every bound widget from the model.
    void refreshAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Widget, typename Id> Widget* find(QWidget& root, Id id);
    void bindField(Field id, QLineEdit* edit);
    void bindChoice(Choice id, QAbstractButton* button);
    void showField(Field id);
    void showLabel(Label id);
    void showChoice(Choice id);
    void showPanel(Panel id);
    // The field loses the focus to another control of the window, or Enter is pressed.
    void leaveField(Field id);

    Workflow& m_workflow;
    WindowState& m_window;
    std::array<QPointer<QLineEdit>, countOf<Field>()> m_fields{};
    std::array<QPointer<QLabel>, countOf<Label>()> m_labels{};
    std::array<QPointer<QAbstractButton>, countOf<Choice>()> m_choices{};
    std::array<QPointer<QWidget>, countOf<Panel>()> m_panels{};
    QHash<QObject*, Field> m_fieldOf;
    QStringList m_missing;
    QStringList m_duplicates;
};

} // namespace wattmere
