#!/usr/bin/env bash
# One shard of a band as a task of a Slurm array job (docs/sim.md, "Shards"):
# task K of N runs shard K/N on its node's processors into OUT/shard-K.
#
#     job=$(sbatch --parsable --array=1-100 tools/band.sbatch OUT [the band's options])
#     sbatch --dependency=afterok:$job --wrap 'volmira-sim merge --out OUT/band OUT/shard-*'
#
#SBATCH --job-name=volmira-band
#SBATCH --nodes=1
#SBATCH --exclusive
#SBATCH --output=volmira-band-%A-%a.log
set -euo pipefail
out=$1
shift
exec volmira-sim band "$@" --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" \
    --out "$out/shard-$SLURM_ARRAY_TASK_ID"
