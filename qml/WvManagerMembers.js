.pragma library

// Data-manager members the screens call that the application does not have yet.
// Every such call goes through call(), so a missing member is named once in the
// log instead of being skipped without a word; logMissing() names them all at
// the start of a console or offline run. Remove a name when its member lands.
var pending = []

var reported = ({})

function report(name) {
    if (reported[name])
        return
    reported[name] = true
    console.log("[manager] missing member:", name)
}

function logMissing(manager) {
    for (var i = 0; i < pending.length; ++i) {
        if (!manager || typeof manager[pending[i]] !== "function")
            report(pending[i])
    }
}

// manager[name](args...) when the member exists, else undefined (logged once).
function call(manager, name, args) {
    if (manager && typeof manager[name] === "function")
        return manager[name].apply(manager, args || [])
    report(name)
    return undefined
}
