#pragma once
#include "data/AsRead.h"
#include "reference/TBEditTextDlg.h"
#include "ui/IdListModel.h"
#include "ui/ViewOnly.h"

#include <QPushButton>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>

#include <functional>
#include <optional>

// What the funds and accounts editors share: a drop-down list of the records to choose from, the
// chosen record (the screen's detail boxes show it, with their pending changes), an add mode with
// its own name box, renaming through the text entry dialog, and retiring. No save button: the
// chosen record is stored when another is chosen, when one is added and when the screen closes.
//
// Row is a store's row with `active` and `inactivatedDate` and ==; Store gives byId(), insert() and
// update(row, asRead). Every step may throw the database's or a conversion's error: the screen's
// handlers guard them. A record someone else changed or retired since it was shown is not stored
// over: the list and the details show what is stored before the refusal is shown.
template <typename Row, typename Store>
class ChosenRecordEditor {
public:
    struct Controls {
        QComboBox *list;
        QLineEdit *newName;
        QPushButton *renameBtn;
        QWidget *editLabel;        // shown while browsing
        QWidget *insertLabel;      // shown while adding, in the same place
        QPushButton *doneBtn;  // "Add this"
        QPushButton *deleteBtn;
        QPushButton *finBtn;
        QList<QWidget *> details;  // editable once a record is chosen or being added
        bool renameHiddenWhileAdding;
    };
    // Where the record's key and name are, and how many characters the name holds.
    struct Fields {
        int Row::*id;
        QString Row::*name;
        int nameWidth;
    };
    // The screen's part.
    struct Screen {
        std::function<QList<Row>()> listed;       // the records offered, in list order
        std::function<void(const Row &)> showDetails;
        std::function<Row(Row)> rowFromScreen;    // the row with what the detail boxes hold
        std::function<void(Row &)> beforePost;    // stamps before every save; a new row has id 0
    };

    ChosenRecordEditor(Store &store, Fields fields, Controls controls, Screen screen)
        : m_store(store), m_fields(fields), m_ui(std::move(controls)), m_screen(std::move(screen))
    {
        showMode(false);
        m_screen.showDetails(Row{});
    }

    const std::optional<Row> &chosen() const { return m_chosen; }

    // For a file that takes no changes: the records are chosen and shown, never changed or stored.
    void viewOnly()
    {
        m_viewOnly = true;
        ui::viewOnly({m_ui.renameBtn, m_ui.deleteBtn, m_ui.doneBtn});
        showMode(m_adding);
    }

    void fillList()
    {
        ui::setIdList(m_ui.list, ui::idEntries(m_screen.listed(), m_fields.name, m_fields.id));
    }

    // Stores the record chosen before, then shows the one at index of the list.
    void choose(int index)
    {
        const int id = m_ui.list->itemData(index).toInt();
        // Until the record chosen before is stored, the list stays on it.
        standOnChosen();
        storeChosen();
        showStored(id);
    }

    void startAdding()
    {
        storeChosen();
        forgetChosen();
        showMode(true);
    }

    // "Add this": stores the new record and goes back to browsing with nothing chosen. The name
    // box keeps its text for the next addition.
    void addThis()
    {
        post(m_screen.rowFromScreen(Row{}));
        m_screen.showDetails(Row{});
        showMode(false);
        fillList();
    }

    // Through the text entry dialog; the new name is stored with the record's next save.
    void rename(QWidget *dialogParent)
    {
        if (!m_chosen)
            return;
        TTBEditTextDlg dialog(dialogParent);
        dialog.setText((*m_chosen).*m_fields.name, m_fields.nameWidth);
        if (dialog.exec() != QDialog::Accepted)
            return;
        (*m_chosen).*m_fields.name = dialog.text();
        m_ui.list->setItemText(m_ui.list->currentIndex(), dialog.text());
    }

    // Deleting only retires the record, stamped with the moment; its row stays.
    void retire()
    {
        if (!m_chosen)
            return;
        Row row = m_screen.rowFromScreen(*m_chosen);
        row.active = false;
        row.inactivatedDate = QDateTime::currentDateTime();
        post(row);
        forgetChosen();
        fillList();
        showMode(false);
    }

    // On closing: a new record is stored only by "Add this"; a chosen one only with a name.
    void settle()
    {
        if (m_chosen && !((*m_chosen).*m_fields.name).isEmpty())
            storeChosen();
    }

private:
    // Shows browse or add mode and enables what the mode and the choice allow.
    void showMode(bool adding)
    {
        const bool wasAdding = m_adding;
        m_adding = adding;
        m_ui.newName->setVisible(adding);
        m_ui.list->setVisible(!adding);
        if (m_ui.renameHiddenWhileAdding)
            m_ui.renameBtn->setVisible(!adding);
        // Adding leaves nothing chosen, so no rename then: the new record's name is in its own box.
        m_ui.renameBtn->setEnabled(m_chosen.has_value() && !m_viewOnly);
        m_ui.editLabel->setVisible(!adding);
        m_ui.insertLabel->setVisible(adding);
        m_ui.doneBtn->setVisible(adding);
        m_ui.deleteBtn->setVisible(!adding);
        const bool editable = adding || m_chosen;
        for (QWidget *w : m_ui.details)
            w->setEnabled(editable);
        if (m_viewOnly)
            ui::viewOnly(m_ui.details);
        // Enter adds the new record in add mode and finishes otherwise; never a row button by chance.
        m_ui.doneBtn->setDefault(adding);
        m_ui.finBtn->setDefault(!adding);
        if (adding)
            m_ui.newName->setFocus();
        else if (wasAdding)
            m_ui.list->setFocus();
    }

    void standOnChosen()
    {
        m_ui.list->setCurrentIndex(m_chosen ? m_ui.list->findData((*m_chosen).*m_fields.id) : -1);
    }

    void post(Row row)
    {
        m_screen.beforePost(row);
        if (row.*m_fields.id == 0) {
            m_store.insert(row);
            return;
        }
        // Nothing to store over what was read.
        if (m_asRead && row == *m_asRead)
            return;
        const int id = row.*m_fields.id;
        AsRead::refreshedIfChanged([&] { m_store.update(row, m_asRead.value_or(row)); },
                                   [&] {
                                       fillList();
                                       showStored(id);
                                   });
        m_asRead = row;
    }

    // Shows the record as stored, or nothing chosen when it is not in the list (any more).
    void showStored(int id)
    {
        m_chosen = m_ui.list->findData(id) >= 0 ? m_store.byId(id) : std::nullopt;
        m_asRead = m_chosen;
        m_screen.showDetails(m_chosen.value_or(Row{}));
        standOnChosen();
        showMode(false);
    }

    void storeChosen()
    {
        if (m_chosen && !m_viewOnly)
            post(m_screen.rowFromScreen(*m_chosen));
    }

    void forgetChosen()
    {
        m_chosen.reset();
        m_asRead.reset();
        m_screen.showDetails(Row{});
    }

    Store &m_store;
    Fields m_fields;
    Controls m_ui;
    Screen m_screen;
    std::optional<Row> m_chosen;  // the record the details show, with its pending name
    std::optional<Row> m_asRead;  // the same as it was read
    bool m_adding = false;
    bool m_viewOnly = false;
};
