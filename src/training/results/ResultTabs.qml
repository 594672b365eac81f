import QtQuick
import QtQuick.Layouts
import Korvato.Platform
import Korvato.Ui

// The pages of the results as tabs. The tabs of clips show their number beside a thumb for a good move and a mark for
// one that needs work; those of clips that the run does not have stay hidden.
TabBar {
    id: tabs

    required property var form

    // Larger than a page's tabs, as they are read from further away; the page in view says the rest at mat size.
    component MatTab: Tab { fontSize: Theme.fontTitle }

    component ClipTab: MatTab {
        property int number
        property bool good: true

        Layout.preferredWidth: 2
        visible: !!field && field.active
        text: number
        iconName: good ? "hand-thumbs-up-fill" : "exclamation-circle"
        Accessible.name: (good ? Texts.local("Good move") : Texts.local("Needs work")) + " " + number
    }

    MatTab { field: tabs.form.OverToggle; text: Texts.local("Overview"); Layout.preferredWidth: 3 }
    MatTab { field: tabs.form.HeartToggle; text: Texts.local("Heart rate"); Layout.preferredWidth: 3 }
    ClipTab { field: tabs.form.OkTitle0 ?? null; number: 1 }
    ClipTab { field: tabs.form.OkTitle1 ?? null; number: 2 }
    ClipTab { field: tabs.form.OkTitle2 ?? null; number: 3 }
    ClipTab { field: tabs.form.FailTitle0 ?? null; number: 1; good: false }
    ClipTab { field: tabs.form.FailTitle1 ?? null; number: 2; good: false }
    ClipTab { field: tabs.form.FailTitle2 ?? null; number: 3; good: false }
}
