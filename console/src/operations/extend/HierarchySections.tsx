// The collapsible section of each resource being extended, with the expand-all control; the open
// flags live in the shell's ui store (`resourceExtend.expanded`).
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import Collapse from '@mui/material/Collapse';
import Typography from '@mui/material/Typography';
import ExpandLessIcon from '@mui/icons-material/ExpandLess';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import type { ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';
import { uiActions } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import type { RootState } from '../../core/store/appThunk';

export const ALL_RESOURCES = 'allResources';

const expandedSelector = (state: RootState) => state.ui.resourceExtend.expanded;

/** Flipping one tag: "allResources" follows when every other tag now agrees with it. */
export function toggledFlags(flags: Record<string, boolean>, tags: string[], tag: string): Record<string, boolean> {
  const value = !(flags[tag] ?? true);
  const next = { ...flags, [tag]: value };
  if (tags.filter((t) => t !== tag).every((t) => (next[t] ?? true) === value)) next[ALL_RESOURCES] = value;
  return next;
}

export function allFlags(flags: Record<string, boolean>, tags: string[]): Record<string, boolean> {
  const value = !(flags[ALL_RESOURCES] ?? true);
  return { ...Object.fromEntries(tags.map((t) => [t, value])), [ALL_RESOURCES]: value };
}

export function ExpandAllButton({ tags }: { tags: string[] }) {
  const dispatch = useAppDispatch();
  const flags = useAppSelector(expandedSelector);
  const open = flags[ALL_RESOURCES] ?? true;
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 1, my: 1 }}>
      <Typography sx={{ fontWeight: 'bold' }}><Message id="DependentResourceList" /></Typography>
      <Button
        id="extendExpandAll"
        size="small"
        aria-expanded={open}
        startIcon={open ? <ExpandLessIcon /> : <ExpandMoreIcon />}
        onClick={() => dispatch(uiActions.setResourceExtendExpanded(allFlags(flags, tags)))}
      >
        <Message id={open ? 'CollapseTree' : 'ExpandTree'} elementId="extendExpandAllLabel" />
      </Button>
    </Box>
  );
}

export function ResourceSection({ tag, tags, error, children }: { tag: string; tags: string[]; error?: boolean; children: ReactNode }) {
  const dispatch = useAppDispatch();
  const flags = useAppSelector(expandedSelector);
  const open = flags[tag] ?? true;
  return (
    <Box
      className="extendResourceSection"
      data-tag={tag}
      data-error={error ? 'true' : 'false'}
      sx={{ border: 1, borderColor: error ? 'error.main' : 'divider', borderRadius: 1, mb: 1 }}
    >
      <Button
        fullWidth
        aria-expanded={open}
        sx={{ justifyContent: 'space-between', textTransform: 'none', color: error ? 'error.main' : 'text.primary' }}
        endIcon={open ? <ExpandLessIcon /> : <ExpandMoreIcon />}
        onClick={() => dispatch(uiActions.setResourceExtendExpanded(toggledFlags(flags, tags, tag)))}
      >
        <span><Message id="TemplateResource" elementId={`extendSectionLabel-${tag}`} />{`: ${tag}`}</span>
      </Button>
      <Collapse in={open}>
        <Box sx={{ p: 1 }}>{children}</Box>
      </Collapse>
    </Box>
  );
}
