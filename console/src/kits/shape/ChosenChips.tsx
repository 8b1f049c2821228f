// The value of a multiple selection: the chosen entries as chips, "None" in italics when nothing
// is chosen, or the not-found text in italics when the node offers nothing.
import Box from '@mui/material/Box';
import Chip from '@mui/material/Chip';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';

export interface ChosenChipsProps {
  id: string;
  chosen: string[];
  /** Nothing is offered (the list has loaded empty). */
  nothingOffered: boolean;
  label: (choice: string) => string;
}

export function ChosenChips({ id, chosen, nothingOffered, label }: ChosenChipsProps) {
  if (chosen.length === 0) {
    return (
      <Typography component="span" sx={{ fontStyle: 'italic' }}>
        <Message id={nothingOffered ? 'SelectNoFoundResource' : 'None'} elementId={`${id}Nothing`} />
      </Typography>
    );
  }
  return (
    <Box component="span" sx={{ display: 'flex', flexWrap: 'wrap', gap: 0.5 }}>
      {chosen.map((choice) => <Chip key={choice} label={label(choice)} variant="outlined" size="small" />)}
    </Box>
  );
}
