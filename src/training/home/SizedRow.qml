import QtQuick

// A row whose items, which code puts into it, all take one width, and one height when it is given.
Row {
    id: row

    property real itemWidth: 0
    property real itemHeight: 0

    function fit() {
        for (let i = 0; i < children.length; ++i) {
            children[i].width = itemWidth;
            if (itemHeight > 0)
                children[i].height = itemHeight;
        }
    }

    onItemWidthChanged: fit()
    onItemHeightChanged: fit()
    onChildrenChanged: fit()
}
