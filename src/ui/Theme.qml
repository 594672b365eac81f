pragma Singleton
import QtQuick

// Every colour, size and pace of the app, by role. Lengths are in the units of the 1080 by 1920 stage.
QtObject {
    // Grounds, from back to front
    readonly property color background: "#242A38"
    readonly property color sunken: "#1C212D"
    readonly property color surface: "#2F3648"
    readonly property color surfaceRaised: "#3C445A"
    readonly property color overlay: "#141821"
    readonly property color scrim: "#B30B0E14"
    /// Over a page that waits for the user, so that what is behind it no longer reads.
    readonly property color scrimStrong: "#EB0B0E14"
    readonly property color pressed: "#1AFFFFFF"
    readonly property color line: "#14FFFFFF"
    readonly property color clear: "transparent"

    // Text and icons
    readonly property color text: "#FFFFFF"
    readonly property color textSecondary: "#AEB3C0"
    readonly property color textMuted: "#777B84"
    readonly property color muted: "#575B67"

    // Meanings
    readonly property color accent: "#ED5141"
    readonly property color accentPressed: "#C8402F"
    readonly property color accentText: "#FF7F70"
    readonly property color accentSoft: "#29ED5141"
    readonly property color member: "#F2C98A"
    readonly property color success: "#43D39E"
    readonly property color warning: "#FFC24B"
    readonly property color info: "#5AB0FF"
    // The label of a toggle that is off, beside the white of one that is on
    readonly property color toggleLabelOff: Qt.rgba(0.92, 0.31, 0.25, 1)

    // The camera's picture: the ground behind it, and the user's bones by their score, from a close match to a poor one
    readonly property color cameraGround: "#000000"
    readonly property color boneExcellent: "#00FF00"
    readonly property color boneGood: "#FFEB04"
    readonly property color boneFair: Qt.rgba(0.5, 0.5, 0.5, 1)
    readonly property color bonePoor: "#FF0000"

    // Heart-rate zones 1 to 5, from easy to hard
    readonly property color heartZone1: "#5AB0FF"
    readonly property color heartZone2: "#43D39E"
    readonly property color heartZone3: "#FFC24B"
    readonly property color heartZone4: "#FF8A4C"
    readonly property color heartZone5: "#ED5141"
    readonly property real chartFadeSeconds: 0.6

    // The games' night scene and fire
    readonly property color gameNightSky: "#141B3D"
    readonly property color gameNightHorizon: "#4A2F6B"
    readonly property color gameHillFar: "#2A2450"
    readonly property color gameHillNear: "#1B1838"
    readonly property color gameStar: "#FFF6D5"
    readonly property color gameWood: "#8A5A3B"
    readonly property color gameWoodDark: "#5B3A26"
    readonly property color gameIron: "#4B4F5E"
    readonly property color gameFlame: "#FF7A2F"
    readonly property color gameFlameCore: "#FFE27A"
    readonly property color gameGlow: "#55FFA040"
    readonly property color gameSmoke: "#9AA0AE"

    // The reaction-flow game: a calm evening sky and the hues of its numbered orbs, 1 to 9
    readonly property color flowSkyTop: "#16204A"
    readonly property color flowSkyBottom: "#0E4F5E"
    readonly property color flowGlow: "#8FE3FF"
    readonly property var flowOrbs: ["#4FA8FF", "#3FD0A0", "#FFB938", "#FF7A59", "#B57BFF", "#FF5FA2", "#34D4E0",
        "#93D94E", "#FF9F43"]

    // The whack-a-mole meadow and its characters
    readonly property color moleSky: "#7FD3FF"
    readonly property color moleSkyLow: "#D8F3FF"
    readonly property color moleHill: "#6CC35A"
    readonly property color moleGrass: "#4FA845"
    readonly property color moleGrassDark: "#3A8A36"
    readonly property color moleSoil: "#8A5A3B"
    readonly property color moleHole: "#2A1A12"
    readonly property color moleFur: "#A8703F"
    readonly property color moleSnout: "#F3C9A0"
    readonly property color moleBadFur: "#D9453A"
    readonly property color moleHeart: "#FF4F7A"
    readonly property color moleInk: "#1D1410"

    // The rhythm wall game: a neon hall, its walls and openings, the judgements and the player's skeleton
    readonly property color wallSky: "#0A0F2E"
    readonly property color wallHorizon: "#3A1C6E"
    readonly property color wallFloor: "#0E0A26"
    readonly property color wallGrid: "#9C5BFF"
    readonly property color wallSlab: "#D91FA7E8"
    readonly property color wallSlabFar: "#8C1FA7E8"
    readonly property color wallRim: "#FFE45C"
    readonly property color wallTarget: "#FFFFFF"
    readonly property color wallExcellent: "#3DFFA2"
    readonly property color wallGreat: "#4FB8FF"
    readonly property color wallGood: "#FFB938"
    readonly property color wallMiss: "#FF4F5E"
    readonly property color wallBone: "#F2FFFFFF"
    readonly property color wallJoint: "#FFE45C"

    // Type scale
    readonly property int fontCaption: 34
    readonly property int fontBody: 42
    readonly property int fontHeading: 48
    readonly property int fontTitle: 60
    readonly property int fontHeadline: 84
    readonly property int fontGiant: 168
    // What a user standing on the mat reads, three metres away: at least twice the body size.
    readonly property int fontMat: 2 * fontBody
    readonly property int fontMatFigure: fontGiant

    // Spacing scale
    readonly property int spaceXS: 12
    readonly property int spaceS: 24
    readonly property int spaceM: 36
    readonly property int spaceL: 48
    readonly property int spaceXL: 72

    readonly property int radiusS: 16
    readonly property int radiusM: 32
    readonly property int radiusL: 48

    readonly property int iconS: 40
    readonly property int iconM: 56
    readonly property int iconL: 104

    readonly property int pageMargin: spaceL
    readonly property int headerHeight: 168
    readonly property int tabBarHeight: 168
    readonly property int controlHeight: 136
    readonly property int compactHeight: 92
    readonly property int stroke: 4
    readonly property int hairline: 2

    readonly property real disabledOpacity: 0.38
    readonly property int quick: 140
    readonly property real popupSeconds: 0.18
}
