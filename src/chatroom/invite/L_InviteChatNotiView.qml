import QtQuick
import Quovara

InviteChatNotiPanel {}
