// The edit-properties step list; under the current step, the chosen server, resource and kit.
import Step from '@mui/material/Step';
import StepLabel from '@mui/material/StepLabel';
import Stepper from '@mui/material/Stepper';
import Typography from '@mui/material/Typography';
import type { OperationStatus } from '../../core/api/statusLine';
import { Message } from '../../core/i18n/Message';

const STEPS = [
  { key: 'SELECT', labelKey: 'SelectServerAndResourceToEdit' },
  { key: 'EDIT', labelKey: 'EditProperties' },
  { key: 'RESULT', labelKey: 'Result' },
];

export interface EditPropertiesStepperProps {
  prefix: string;
  activeStep: number;
  /** The outcome that marks the Result step, once it is known. */
  resultMark?: OperationStatus;
  summary?: { server: string; resource: string; recovery_kit: string };
}

export function EditPropertiesStepper({ prefix, activeStep, resultMark, summary }: EditPropertiesStepperProps) {
  const last = STEPS.length - 1;
  return (
    <Stepper activeStep={activeStep} orientation="vertical">
      {STEPS.map((step, index) => (
        <Step key={step.key} completed={index < activeStep || (index === last && resultMark === 'SUCCESS')}>
          <StepLabel
            error={index === last && resultMark === 'FAILED'}
            optional={index === activeStep && summary ? (
              <Typography variant="caption" component="div" id={`${prefix}_StepSummary`}>
                <div><Message id="SelectedServer" values={{ server: summary.server }} elementId={`${prefix}_SelectedServer`} /></div>
                <div><Message id="SelectedResource" values={{ resource: summary.resource }} elementId={`${prefix}_SelectedResource`} /></div>
                <div><Message id="SelectedARK" values={{ recovery_kit: summary.recovery_kit }} elementId={`${prefix}_SelectedARK`} /></div>
              </Typography>
            ) : undefined}
          >
            <Message id={step.labelKey} elementId={`${prefix}_Step${step.key}`} />
          </StepLabel>
        </Step>
      ))}
    </Stepper>
  );
}
