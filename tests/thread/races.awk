# Reads the logs of the thread sanitizer, prints each report that concerns our code, and fails if there is one.
#
# cairo, librsvg and glib come from the system, built without the sanitizer: it sees none of their own atomics and
# locks, only the calls of theirs that it intercepts (memcpy, malloc, free...), so it takes their safe sharing for
# races. A data race is theirs when each of its accesses whose stack is known, and the allocation of its heap
# block, comes from one of them. Every other report is ours, a race between our code and a call into them too.
# A stack counts by its first frame outside the sanitizer, since their own work is called from our code too: so
# a race of ours whose stacks all stop inside glib, on a block that glib allocated (two of our threads that
# g_snprintf into one block of g_malloc), cannot be told from glib's own, and is hidden with them.
BEGIN {
    RS = "==================\n"
    theirs = "^\\(lib(cairo|rsvg-2|glib-2\\.0)\\.so"
}

/WARNING: ThreadSanitizer/ {
    isTheirs = /WARNING: ThreadSanitizer: data race/
    count = split($0, lines, "\n")
    for (i = 1; i <= count && isTheirs; i++) {
        if (lines[i] ~ /^  (Read|Write|Atomic|Previous|Location is heap block)/) {
            isOpen = 1  # Its first frame outside the sanitizer is still to come.
        } else if (lines[i] ~ /^  [^ ]/) {
            isOpen = 0
        } else if (isOpen && lines[i] ~ /^    #/ && lines[i] !~ /\(libtsan\.so/) {
            words = split(lines[i], word, " ")
            isTheirs = word[words] ~ theirs
            isOpen = 0
        }
    }
    if (!isTheirs) {
        printf "%s%s", RS, $0
        ours++
    }
}

END { exit ours > 0 }
