#include "chatparty/CurrentChat.h"

#include "moc_CurrentChat.cpp"
