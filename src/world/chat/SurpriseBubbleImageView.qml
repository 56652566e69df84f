import Quovara

ReactionBubble { glyph: "priority_high"; ink: Theme.mint }
