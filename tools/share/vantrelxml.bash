# bash completion for vantrelxml: subcommands, their options, and files.
_vantrelxml() {
    local cur prev words cword
    _init_completion 2>/dev/null || {
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD-1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    }
    local subcommands="validate show get set add delete table new create remove copy-structure format diff help"
    local sub="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            -*) ;;
            *) sub=${words[i]}; break ;;
        esac
    done
    if [[ -z $sub ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--help --version -V" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$subcommands" -- "$cur"))
        fi
        return
    fi
    local options="--help"
    case $sub in
        validate) options+=" --quiet --json --report --max-faults" ;;
        show) options+=" --entries --json" ;;
        get) options+=" --attributes --json" ;;
        set | add | delete) options+=" --batch --output" ;;
        table) options+=" --csv --json --output" ;;
        new) options+=" --force --tool-type" ;;
        create | remove | copy-structure) options+=" --output" ;;
        format) options+=" --check --output" ;;
        diff) options+=" --json" ;;
        help) COMPREPLY=($(compgen -W "$subcommands" -- "$cur")); return ;;
    esac
    case $prev in
        -o | --output | --batch) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --tool-type) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -o filenames -F _vantrelxml vantrelxml
