# bash completion for quillmere-convert

_quillmere_convert()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --split-level)
            mapfile -t COMPREPLY < <(compgen -W '0 1 2 3' -- "$cur")
            return ;;
        --encoding)
            mapfile -t COMPREPLY < <(compgen -W 'auto utf-8 cp932' -- "$cur")
            return ;;
        --links)
            mapfile -t COMPREPLY < <(compgen -W 'all smart none' -- "$cur")
            return ;;
        --layout)
            mapfile -t COMPREPLY < <(compgen -W 'frameset modern' -- "$cur")
            return ;;
        --lang)
            mapfile -t COMPREPLY < <(compgen -W 'ja en' -- "$cur")
            return ;;
        -j|--jobs|--threads)
            mapfile -t COMPREPLY < <(compgen -W "$(seq 1 "$(nproc 2>/dev/null || echo 4)")" -- "$cur")
            return ;;
        --stylesheet)
            mapfile -t COMPREPLY < <(compgen -f -X '!*.css' -- "$cur")
            compopt -o filenames 2>/dev/null
            return ;;
        --link-report)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            compopt -o filenames 2>/dev/null
            return ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--split-level --number --no-tags --allow-self-links --stylesheet
            --no-stylesheet --encoding --layout --lang --write-stylesheet --links --link-report --watch -j --jobs
            --threads --help --version' -- "$cur")
        return
    fi
    # Outlines: text files and directories to reach them.
    mapfile -t COMPREPLY < <(compgen -f -X '!*.txt' -- "$cur"; compgen -d -- "$cur")
    compopt -o filenames 2>/dev/null
}

complete -F _quillmere_convert quillmere-convert
