import Quovara

ReactionBubble { glyph: "favorite"; ink: Theme.pink }
