# The settings program's end of the pipes. A test's stand-in for that program begins with this file,
# and finds and leaves its files in the plug-in's folder.
cd "$(dirname "$0")" || exit

# word NUMBER: as 32 bits, the lowest byte first
word() { printf "$(printf '\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"; }

# header TYPE LENGTH
header() { printf %s "$MAROVPDECONNECTION" && word "$1" && word "$2"; }

# send TYPE [FILE]
send() { header "$1" "$(stat -c %s "${2:-/dev/null}")" && cat "${2:-/dev/null}"; }

# receive TYPE FILE: the payload of the next frame. Ends the program on any other frame.
receive() {
  local type length
  [[ $(head -c "${#MAROVPDECONNECTION}") == "$MAROVPDECONNECTION" ]] || exit
  read -r type length < <(head -c 8 | od -An -td4)
  ((type == $1)) || exit
  head -c "$length" >"$2"
}

# ask TYPE ANSWER-FILE [REQUEST-FILE]
ask() { send "$1" "$3" && receive "$1" "$2"; }
