import Quovara

ReactionBubble { glyph: "sentiment_very_dissatisfied"; ink: Theme.primary }
