import QtQuick

// The insert path of an input channel as three small graphs: dynamics 1, EQ,
// dynamics 2. A zero-size anchor; shows only.
Item {
    id: graphs
    objectName: "WvOverviewGraph"

    property var module: null
    property var payload: null
    // Counts the module's changes, for the parameter-set values.
    property int revision: 0

    WvOverviewDynBox {
        objectName: "dyn1Box"
        module: graphs.module
    }
    WvOverviewEqBox {
        x: 32
        module: graphs.module
        payload: graphs.payload
        revision: graphs.revision
    }
    WvOverviewDynBox {
        objectName: "dyn2Box"
        x: 78
        module: graphs.module
        second: true
    }
}
