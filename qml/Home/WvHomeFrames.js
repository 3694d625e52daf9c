.pragma library

// The home page's two selection frames, one rule each.

// White frame of the section under encoder control: y, height and border width.
// Sections as in WvDataManager::SelectSection; the sends window is y 211-375.
function selectRect(section, offset, h) {
    offset = typeof offset === "number" ? offset : 0
    h = typeof h === "number" ? h : 0
    switch (section) {
    case 1: // KSelectIndicators
        return { y: 0, height: 74, borderWidth: 2 }
    case 2: // KSelectSends4X
        if (offset < -h || offset > 164)
            return { y: 0, height: 0, borderWidth: 2 }
        if (offset < 0)
            return { y: 211, height: h + offset, borderWidth: 2 }
        return { y: 211 + offset, height: offset + h > 164 ? 164 - offset : h, borderWidth: 2 }
    case 5: // KSelectPan
        return { y: 404, height: h, borderWidth: 2 }
    case 3: // KSelectSendsAll: no frame; the screen frame resets the section
        return { y: 0, height: 0, borderWidth: 1 }
    }
    return { y: 0, height: 0, borderWidth: 2 }
}

// Whether the yellow entry frame shows for a sends-area mode and a section.
function yellowFrameAllowed(mode, section) {
    switch (mode) {
    case 0: return section === 1 || section === 2 || section === 3 || section === 5
    case 1: return section === 1 || section === 4 || section === 5
    case 2: return section === 1 || section === 2 || section === 5
    }
    return false
}
