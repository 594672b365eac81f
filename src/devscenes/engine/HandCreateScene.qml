pragma ComponentBehavior: Bound
import QtQuick
import Korvato.Devscenes
import Korvato.Platform
import Korvato.Ui

// Hands and feet appear at random, fall, and go when they touch the target named as their tag.
DevSceneFramework {
    canvasObjects: DevScenePanel {
        title: "HandCreate"
        hint: Texts.local("Every 2 s a hand or a foot appears while 3 or fewer are left. Each falls and goes when it touches the target of its own kind; hands fall through the feet's target.")

        HandCreate {
            id: creator

            rootTrans: root
            hand: handTemplate
            foot: footTemplate
        }

        Component {
            id: handTemplate

            Rectangle {
                objectName: "Hand"
                width: 140
                height: 140
                radius: width / 2
                color: Theme.accent

                GameHand { tag: "HandTarget" }
                Fall { speed: 150 }

                Caption {
                    anchors.centerIn: parent
                    text: Texts.local("Hand")
                    color: Theme.text
                }
            }
        }
        Component {
            id: footTemplate

            Rectangle {
                objectName: "Foot"
                width: 140
                height: 140
                radius: Theme.radiusM
                color: Theme.info

                GameHand { tag: "FootTarget" }
                Fall { speed: 150 }

                Caption {
                    anchors.centerIn: parent
                    text: Texts.local("Foot")
                    color: Theme.overlay
                }
            }
        }

        Column {
            width: parent.width
            spacing: Theme.spaceM

            Body {
                objectName: "HandCreateCount"
                text: Texts.local("Hands and feet: %1").arg(Format.count(creator.count))
            }
            Rectangle {
                width: parent.width
                height: 1180
                radius: Theme.radiusM
                color: Theme.sunken
                clip: true

                Item {
                    id: root

                    objectName: "RootTrans"
                    z: 1
                    x: Theme.spaceXL
                    y: Theme.spaceXL
                    width: parent.width - 2 * x
                    height: 480
                }
                Rectangle {
                    objectName: "FootTarget"
                    y: 760
                    width: parent.width
                    height: 80
                    color: Theme.accentSoft

                    Trigger {}

                    Caption {
                        anchors.centerIn: parent
                        text: Texts.local("Target of the feet")
                        color: Theme.text
                    }
                }
                Rectangle {
                    objectName: "HandTarget"
                    y: parent.height - height
                    width: parent.width
                    height: 80
                    color: Theme.surfaceRaised

                    Trigger {}

                    Caption {
                        anchors.centerIn: parent
                        text: Texts.local("Target of the hands")
                        color: Theme.text
                    }
                }
            }
        }
    }
}
