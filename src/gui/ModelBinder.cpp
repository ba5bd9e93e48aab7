#include "gui/ModelBinder.h"

#include "app/Workflow.h"
#include "params/KeyFilters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace wattmere {

namespace {

QColor colourOf(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Focus that moves to a popup, to a dialog or to another program is no exit of the field.
bool isExit(const QFocusEvent& event) {
    switch (event.reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        return false;
    default:
        return QApplication::activeModalWidget() == nullptr;
    }
}

// The text with the characters the field's key filter refuses left out, and the cursor position
// moved with it: a paste cannot bring in what no key could.
QString filteredText(KeyFilter filter, const QString& text, const SeparatorPair& separators,
                     int& cursor) {
    QString kept;
    kept.reserve(text.size());
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!keyAccepted(filter, text.at(i), separators))
            continue;
        kept += text.at(i);
        if (i < cursor)
            ++keptBeforeCursor;
    }
    cursor = keptBeforeCursor;
    return kept;
}

} // namespace

template <typename Widget, typename Id> Widget* ModelBinder::find(QWidget& root, Id id) {
    const QString name = nameOf(id);
    const QList<Widget*> found = root.findChildren<Widget*>(name);
    if (found.isEmpty()) {
        m_missing << name;
        return nullptr;
    }
    if (found.size() > 1)
        m_duplicates << name;
    return found.front();
}

ModelBinder::ModelBinder(Workflow& workflow, QWidget& root, QObject* parent)
    : QObject(parent), m_workflow(workflow), m_window(workflow.analysis().window()) {
    for (int i = 0; i < countOf<Field>(); ++i) {
        const auto id = static_cast<Field>(i);
        if (QLineEdit* edit = find<QLineEdit>(root, id))
            bindField(id, edit);
    }
    for (int i = 0; i < countOf<Label>(); ++i)
        m_labels[i] = find<QLabel>(root, static_cast<Label>(i));
    for (int i = 0; i < countOf<Choice>(); ++i) {
        const auto id = static_cast<Choice>(i);
        if (QAbstractButton* button = find<QAbstractButton>(root, id))
            bindChoice(id, button);
    }
    for (int i = 0; i < countOf<Panel>(); ++i)
        m_panels[i] = find<QWidget>(root, static_cast<Panel>(i));

    connect(&m_window, &WindowState::fieldChanged, this, &ModelBinder::showField);
    connect(&m_window, &WindowState::labelChanged, this, &ModelBinder::showLabel);
    connect(&m_window, &WindowState::choiceChanged, this, &ModelBinder::showChoice);
    connect(&m_window, &WindowState::panelChanged, this, &ModelBinder::showPanel);
    // After a message about a field, the user continues in that field.
    connect(&workflow, &Workflow::attentionTo, this, [this](Field id) {
        QPointer<QLineEdit> edit = m_fields[indexOf(id)];
        QTimer::singleShot(0, this, [edit] {
            if (edit && edit->isVisible() && edit->isEnabled())
                edit->setFocus(Qt::OtherFocusReason);
        });
    });
    refreshAll();
}

void ModelBinder::bindField(Field id, QLineEdit* edit) {
    m_fields[indexOf(id)] = edit;
    m_fieldOf.insert(edit, id);
    edit->installEventFilter(this);
    // What is typed or pasted passes the field's key filter and is the field's text at once:
    // every calculation reads the fields.
    connect(edit, &QLineEdit::textEdited, this, [this, id, edit](const QString& typed) {
        QString text = typed;
        const KeyFilter filter = keyFilterForField(nameOf(id));
        if (filter != KeyFilter::None) {
            int cursor = edit->cursorPosition();
            text = filteredText(filter, typed, m_workflow.analysis().model().numbers().separators(),
                                cursor);
            if (text != typed) {
                const QSignalBlocker blocker(edit);
                edit->setText(text);
                edit->setCursorPosition(cursor);
            }
        }
        m_workflow.typeIntoField(id, text);
    });
}

void ModelBinder::bindChoice(Choice id, QAbstractButton* button) {
    m_choices[indexOf(id)] = button;
    // The model decides: a click goes to the handler and the model's state is shown again.
    connect(button, &QAbstractButton::clicked, this, [this, id](bool checked) {
        if (groupOf(id) == ChoiceGroup::Report)
            m_window.setChecked(id, checked);
        else
            m_workflow.clickChoice(id);
        showChoice(id);
    });
}

void ModelBinder::refreshAll() {
    for (int i = 0; i < countOf<Field>(); ++i)
        showField(static_cast<Field>(i));
    for (int i = 0; i < countOf<Label>(); ++i)
        showLabel(static_cast<Label>(i));
    for (int i = 0; i < countOf<Choice>(); ++i)
        showChoice(static_cast<Choice>(i));
    for (int i = 0; i < countOf<Panel>(); ++i)
        showPanel(static_cast<Panel>(i));
}

void ModelBinder::showField(Field id) {
    QLineEdit* edit = m_fields[indexOf(id)];
    if (!edit)
        return;
    const FieldState& state = m_window.field(id);
    const QSignalBlocker blocker(edit);
    if (edit->text() != state.text)
        edit->setText(state.text);
    edit->setEnabled(state.enabled);
    // The model's colours; a disabled field the model leaves white looks disabled as the style
    // draws it, so that the user sees it cannot be typed into.
    QPalette palette = QApplication::palette(edit);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, colourOf(state.colour));
        palette.setColor(group, QPalette::Text, colourOf(state.textColour));
    }
    if (state.colour != colours::white)
        palette.setColor(QPalette::Disabled, QPalette::Base, colourOf(state.colour));
    edit->setPalette(palette);
}

void ModelBinder::showLabel(Label id) {
    QLabel* label = m_labels[indexOf(id)];
    if (!label)
        return;
    const LabelState& state = m_window.label(id);
    label->setText(state.caption);
    label->setVisible(state.visible);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colourOf(state.colour));
    label->setPalette(palette);
}

void ModelBinder::showChoice(Choice id) {
    QAbstractButton* button = m_choices[indexOf(id)];
    if (!button)
        return;
    const ChoiceState& state = m_window.choice(id);
    const QSignalBlocker blocker(button);
    // A radio button of an exclusive group cannot be unchecked directly.
    if (button->autoExclusive() && !state.checked && button->isChecked()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    } else {
        button->setChecked(state.checked);
    }
    button->setEnabled(state.enabled);
    button->setVisible(state.visible);
    if (!state.caption.isEmpty())
        button->setText(state.caption);
}

void ModelBinder::showPanel(Panel id) {
    if (QWidget* panel = m_panels[indexOf(id)])
        panel->setVisible(m_window.isVisible(id));
}

void ModelBinder::leaveField(Field id) {
    QLineEdit* edit = m_fields[indexOf(id)];
    if (!edit || !edit->isEnabled())
        return;
    if (m_workflow.enterField(id, edit->text()))
        return;
    // A refused text is corrected where it was typed, before any other field is left.
    const std::optional<Field> typing = m_workflow.fieldBeingTyped();
    QPointer<QLineEdit> refused = typing ? m_fields[indexOf(*typing)] : QPointer<QLineEdit>(edit);
    QTimer::singleShot(0, this, [refused] {
        if (refused && refused->isVisible()) {
            refused->setFocus(Qt::OtherFocusReason);
            refused->selectAll();
        }
    });
}

bool ModelBinder::eventFilter(QObject* watched, QEvent* event) {
    const auto found = m_fieldOf.constFind(watched);
    if (found == m_fieldOf.cend())
        return QObject::eventFilter(watched, event);
    const Field id = *found;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            leaveField(id);
            return true;
        }
        m_workflow.keyPressedIn(id);
        // A refused key inserts nothing (and replaces no selection); editing keys (Delete, the
        // arrows) and shortcuts pass. Pasted text is filtered when it arrives.
        const QString text = key->text();
        const bool typed = text.size() == 1 && (text.front().isPrint() || text.front() == u'\b');
        if (typed && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const KeyFilter filter = keyFilterForField(nameOf(id));
            const SeparatorPair separators = m_workflow.analysis().model().numbers().separators();
            if (!keyAccepted(filter, text.front(), separators))
                return true;
        }
        break;
    }
    case QEvent::FocusOut:
        if (isExit(*static_cast<QFocusEvent*>(event)))
            leaveField(id);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace wattmere
