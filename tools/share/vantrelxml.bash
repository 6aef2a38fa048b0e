# SPDX-License-Identifier: MIT
# bash completion for vantrelxml: subcommands, their short and long options
# (read from the tool's own help, so they cannot drift), the addresses of the
# document named earlier on the line, and files.
_vantrelxml_options() {
    # Every -x and --long name on the option lines of `help SUBCOMMAND`.
    "$1" help "$2" 2>/dev/null | grep -E '^  -' | grep -oE '(^|[ ,])--?[A-Za-z][A-Za-z-]*' | tr -d ' ,' | awk '!seen[$0]++'
}

_vantrelxml_addresses() {
    # The addresses of show --json FILE: every record, or (for entry
    # commands) only the groups, which hold entries.
    local tool=$1 file=$2 records=$3
    [[ -r $file ]] || return
    "$tool" show --json "$file" 2>/dev/null |
        grep -oE '"kind":"[a-z]+","address":"([^"\\]|\\.)*"' |
        while IFS= read -r pair; do
            local kind=${pair#\"kind\":\"}
            kind=${kind%%\"*}
            local address=${pair#*\"address\":\"}
            address=${address%\"}
            address=${address//\\\"/\"}
            address=${address//\\\\/\\}
            case $kind in
                component | control | result) [[ $records == yes ]] && printf '%s\n' "$address" ;;
                *) printf '%s\n' "$address" ;;
            esac
        done
}

_vantrelxml() {
    # The words as typed, split at blanks only: bash's own words are also cut
    # at '=' and ':', which every address holds.
    local line=${COMP_LINE:-}
    line=${line:0:${COMP_POINT:-${#line}}}
    # Called without a line (by hand, or an older caller): bash's words.
    [[ -z $line ]] && line="${COMP_WORDS[*]:0:COMP_CWORD+1}"
    local words=($line) cur=""
    [[ $line == *[[:space:]] ]] && words+=("")
    local cword=$((${#words[@]} - 1))
    cur=${words[cword]}
    local prev=${words[cword-1]}
    # What bash replaces is its own last word, the end of cur.
    local piece=${COMP_WORDS[COMP_CWORD]}
    [[ $piece == *[=:]* || $cur != *"$piece" ]] && piece=$cur
    local cut=$((${#cur} - ${#piece}))
    local tool=${words[0]}
    local subcommands="validate show get set add delete table new create remove copy-structure format diff apply help"
    local sub="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            -*) ;;
            *) sub=${words[i]}; break ;;
        esac
    done
    if [[ -z $sub ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--help -h --version -V" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$subcommands" -- "$cur"))
        fi
        return
    fi
    if [[ $sub == help ]]; then
        COMPREPLY=($(compgen -W "$subcommands" -- "$cur"))
        return
    fi
    case $prev in
        -o | --output | --batch) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --tool-type) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_vantrelxml_options "$tool" "$sub")" -- "$cur"))
        return
    fi
    # The positionals after the subcommand so far (option values skipped).
    local positionals=() skip=no
    for ((i = i + 1; i < cword; i++)); do
        if [[ $skip == yes ]]; then skip=no; continue; fi
        case ${words[i]} in
            -o | --output | --batch | --tool-type) skip=yes ;;
            -*) ;;
            *) positionals+=("${words[i]}") ;;
        esac
    done
    # FILE ADDRESS: the second positional of these names something in FILE.
    local records=""
    case $sub in
        get | set | add | delete | table) records=no ;;
        create | remove) records=yes ;;
    esac
    if [[ -n $records && ${#positionals[@]} -eq 1 ]]; then
        local IFS=$'\n' address
        COMPREPLY=()
        for address in $(_vantrelxml_addresses "$tool" "${positionals[0]}" "$records"); do
            [[ $address == "$cur"* ]] && COMPREPLY+=("${address:cut}")
        done
        compopt +o filenames 2>/dev/null
        return
    fi
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _vantrelxml vantrelxml
