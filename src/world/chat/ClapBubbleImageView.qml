import Quovara

ReactionBubble { glyph: "celebration"; ink: Theme.gold }
